#pragma once
// The nav bar "NavPlain2": close, back and next (both NextBtn); next and back start hidden.
#include "app/core/NavBar.h"

namespace app {

class NavPlain2 : public NavBar {
public:
    NavPlain2();
};

}  // namespace app
