#pragma once
// Checked conversions of document and preference texts. Culture-independent: the decimal
// separator is always ".", and there are no group separators. Leading and trailing blanks are
// allowed; anything else that is not part of the number makes the conversion throw
// ConversionError naming the text.
#include <string>
#include <vector>

namespace platform {

class TextConvert {
  public:
    // "-12", " 7 ", "+3"; fails on "", "1.5", "1e3", "12a" and values outside 32 bits.
    static int ToInt(const std::string& text);
    // "4.5", "-0.25", "3", "1e-3"; fails on "", "4,5", "nan", "inf" and values outside float.
    static float ToFloat(const std::string& text);
    // Appends each `separator`-separated integer of `text` to `out`, in order, and throws at
    // the first that fails; the items before it stay appended. An empty text is one empty item,
    // so it fails, as does an empty item between two separators ("3__7").
    static void AppendIntList(const std::string& text, std::vector<int>& out, char separator = '_');
};

}  // namespace platform
