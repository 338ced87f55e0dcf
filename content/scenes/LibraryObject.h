#pragma once
// The video-ad library's object. Every scene that can be the first of a process carries one:
// the first to be made stays for the whole process, later ones remove themselves.
namespace content {

class LibraryObject {
  public:
    static void Build();
};

}  // namespace content
