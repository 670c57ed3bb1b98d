#include "platform/WindowSystemFence.h"

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cstdlib>

namespace sorbeta::platform {

WindowSystemFence::WindowSystemFence(xcb_connection_t* connection) : connection_(connection) {}

WindowSystemFence::~WindowSystemFence() { drop(); }

void WindowSystemFence::drop() {
    if (waiting_ && connection_) xcb_discard_reply(connection_, sequence_);
    waiting_ = false;
    passed_ = false;
}

void WindowSystemFence::raise() {
    if (!connection_ || xcb_connection_has_error(connection_)) return;
    drop();
    // The cheapest request with an answer; the server answers requests in
    // the order they came.
    sequence_ = xcb_get_input_focus(connection_).sequence;
    waiting_ = true;
    xcb_flush(connection_);
}

bool WindowSystemFence::passed() {
    if (passed_) return true;
    if (!waiting_ || !connection_) return false;
    void* reply = nullptr;
    xcb_generic_error_t* error = nullptr;
    if (!xcb_poll_for_reply(connection_, sequence_, &reply, &error)) return false;
    waiting_ = false;
    // An error answers as well, after the same requests.
    passed_ = reply != nullptr || error != nullptr;
    std::free(reply);
    std::free(error);
    return passed_;
}

}  // namespace sorbeta::platform
