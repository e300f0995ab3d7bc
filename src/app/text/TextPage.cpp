/*
 * Defines construction and destruction with both button headers included.
 */
#include "app/text/TextPage.h"

#include "app/text/ReadBtn.h"
#include "app/text/WordBtn.h"

namespace app {

TextPage::TextPage() = default;
TextPage::~TextPage() = default;

}  // namespace app
