// Empty until the inbox fills it.
#include "core/pending_inbox.h"

void CoreMessageQuillmere::OpenMessage() {}
