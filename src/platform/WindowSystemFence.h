#pragma once
// Tells, without waiting, when the X server has carried out every request a
// connection sent up to some point: a request whose answer the server sends
// only once all those before it are done. An application that lets the
// server read a picture straight from its memory (a shared image) may write
// that memory again once the answer is in.
#include <cstdint>

struct xcb_connection_t;

namespace sorbeta::platform {

class WindowSystemFence {
public:
    // On the connection the requests went through; none (null) never passes.
    explicit WindowSystemFence(xcb_connection_t* connection);
    ~WindowSystemFence();
    WindowSystemFence(const WindowSystemFence&) = delete;
    WindowSystemFence& operator=(const WindowSystemFence&) = delete;

    // Sends the request now, behind everything sent so far; the answer to
    // an earlier one is no longer asked for.
    void raise();
    // Whether the answer to the last request raised has come back. Reads
    // what the server has sent, never waits for it.
    bool passed();
    // Forgets the last request: passed() is false until the next raise().
    void drop();

private:
    xcb_connection_t* connection_;
    unsigned int sequence_ = 0;
    bool waiting_ = false;  // for the answer to sequence_
    bool passed_ = false;
};

}  // namespace sorbeta::platform
