#pragma once

#include "saver/setup/WebLinks.h"

// Hands the link's address to the user's web browser. Nothing is reported
// when none opens.
void openWebLink(WebLink link);
