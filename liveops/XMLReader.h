#pragma once
// Reads the two remote documents at start, once per process: the common configuration document
// (ad rotation, delays, prompt levels and texts, page switches, push ids, more-games pictures)
// into AdManager's fields, and the menu-advert document (the advert picture and link, the two
// web-view addresses, the push ids of this app). Nothing is stored; offline or on a failed
// download the editor-set values stay. A read that stops at a bad element keeps what it had
// applied before it and logs the failure as an error.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/services/XmlElement.h"

class XMLReader : public platform::Behaviour {
  public:
    void Start() override;
    void DeclareMethods(platform::MethodTable& t) override;

  private:
    platform::XmlElement MainNode;
    platform::XmlElement MainMenuAdNode;
    platform::XmlElement MoreGamesNode;
    int NextMGIndex = 0;

    // ---- The common configuration document (XMLReader.cpp) ----
    platform::Routine LoadAllCommonXML();
    void ReadAllCommonXmlData();
    void ReadMoreGames();
    platform::Routine DownloadImg(std::string url, int Index);
    int IsFoundMGLink(int Index);

    // ---- The menu-advert document (XMLReaderMenuAd.cpp) ----
    platform::Routine LoadMenuAdXML();
    void ReadMenuAdXmlData();
    platform::Routine LoadMenuAd();
};
