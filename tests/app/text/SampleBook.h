/*
 * Holds one small three-page book as XML text, which SegmentTest parses before each of its tests.
 * The word counts, segment lists and sound paths expected there follow from this exact text, so
 * changing a word, quote mark or tag here moves those numbers.
 */
#pragma once
// The worked sample book: every markup the content uses, plus a colour, "~" and a homograph.
namespace apptext_test {

// The XML declaration has to be the very first thing in the string, so no newline may follow the
// opening parenthesis. A closing parenthesis directly before a double quote would end the literal
// early.
inline const char* const kSampleBook = R"(<?xml version="1.0" encoding="UTF-8"?>
<name>
  <pages rateVal="FNdemo" fontFace="Georgia" fontSize="30" txtColor="0x000000"
         HLColor="0xCC0000" lineSpc="1.4" wordSpc="1" spacing="single" abbrev="Mr"
         btnHLColor="0xFFFF99" readBy="sentence">
    <!-- page 1 -->
    <page>
      <paragraph xPos="120" yPos="560" txtBoxWidth="1000,900" indent="45"
                 sndFile="/ms/fiction-nonfiction/demo-rd1.mp3"
                 sndTime="0,1.8,2.9,4.2">Mr. Fox ran.  "Stop!" said Hen. /_n _i Run /_i to the _Big-Top_ tent.</paragraph>
    </page>
    <!-- page 2 -->
    <page txtColor="0xFFFFFF">
      <paragraph xPos="200" yPos="100" txtBoxWidth="300"
                 sndFile="/ms/fiction-nonfiction/demo-rd2.mp3" sndTime="0,1.5"
                 imgTime="0,2">_pShift_630_130 I can read! _br Can you?</paragraph>
      <paragraph xPos="-500" yPos="-500" txtBoxWidth="400">Boom!</paragraph>
    </page>
    <!-- page 3 -->
    <page>
      <paragraph xPos="120" yPos="600" txtBoxWidth="1000"
                 sndFile="/ms/fiction-nonfiction/demo-rd3.mp3"
                 sndTime="0,2">_hl At 7:30 I read2 a book. Then I ate ice~cream. /_hl _b The /_b _0xFF0000 red /_0x end.</paragraph>
    </page>
  </pages>
</name>
)";

}  // namespace apptext_test
