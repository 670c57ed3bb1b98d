// The fence against a private Xvfb: it passes once the server has answered,
// never before it was raised, and not after it was dropped.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "XvfbServer.h"
#include "platform/WindowSystemFence.h"

using namespace sorbeta;

namespace {

// Whether the fence passes within two seconds, asking without waiting.
bool passesSoon(platform::WindowSystemFence& fence) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < until) {
        if (fence.passed()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

TEST(WindowSystemFenceTest, PassesOnceTheServerHasAnsweredEverythingBefore) {
    test::XvfbServer server;
    if (!server.running()) GTEST_SKIP() << "no Xvfb here";
    xcb_connection_t* connection = xcb_connect(server.display().c_str(), nullptr);
    ASSERT_FALSE(xcb_connection_has_error(connection));
    {
        platform::WindowSystemFence fence(connection);
        EXPECT_FALSE(fence.passed());  // nothing raised yet
        // Requests before the fence: a window made and shown.
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        const xcb_window_t window = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 64, 64, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        xcb_map_window(connection, window);
        fence.raise();
        EXPECT_TRUE(passesSoon(fence));
        EXPECT_TRUE(fence.passed());  // and stays passed
        // By then the server has made the window.
        auto* geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
        ASSERT_NE(geometry, nullptr);
        EXPECT_EQ(geometry->width, 64);
        std::free(geometry);

        fence.drop();
        EXPECT_FALSE(fence.passed());
        // Raised again while an earlier answer is still on its way: only the
        // last counts, and the earlier one is not left behind.
        fence.raise();
        fence.raise();
        EXPECT_TRUE(passesSoon(fence));
    }
    xcb_disconnect(connection);
}

TEST(WindowSystemFenceTest, WithoutAConnectionNeverPasses) {
    platform::WindowSystemFence fence(nullptr);
    fence.raise();
    EXPECT_FALSE(fence.passed());
    fence.drop();
    EXPECT_FALSE(fence.passed());
}

}  // namespace
