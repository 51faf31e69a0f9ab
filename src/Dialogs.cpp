/*
 * Passes messages to one replaceable handler, or to standard error while none is set.
 */
#include "Dialogs.h"

#include <iostream>
#include <utility>

namespace {
TMessageHandler& Handler()
{
    static TMessageHandler handler;
    return handler;
}
} // namespace

void ShowMessage(const std::string& text)
{
    if (Handler())
        Handler()(text);
    else
        std::cerr << text << '\n';
}

TMessageHandler SetMessageHandler(TMessageHandler handler)
{
    // Hands back the old handler, so the caller can restore it.
    return std::exchange(Handler(), std::move(handler));
}
