/*
 * Sets up the bar under its own class name, stopped and with paging hidden.
 */
#include "app/core/NavPlain2.h"

namespace app {

NavPlain2::NavPlain2() : NavBar("NavPlain2") { frameOne(true, {"next_btn", "back_btn"}); }

}  // namespace app
