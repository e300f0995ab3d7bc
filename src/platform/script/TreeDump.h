#pragma once
// The display tree as text, one object a line, indented by depth:
//   Sprite "btn_VC" visible x=100 y=40
//   MovieClip "main_index" frame=2/5 label="intro" hidden x=0 y=0
#include <string>
#include <vector>

namespace platform {

class DisplayObject;

class TreeDump {
public:
    static std::vector<std::string> lines(const DisplayObject& root);
    static std::string describe(const DisplayObject& o);
};

}  // namespace platform
