/*
 * Starts an Xvfb server as a child process for the lifetime of one object and points DISPLAY and
 * SDL's settings at it, so it must be built before SDL opens its window. The destructor ends the
 * server and reaps it.
 */
#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace engine {

/// An X server of our own, on a free display number, which DISPLAY names while it lives.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        int numberPipe[2];
        EXPECT_EQ(pipe(numberPipe), 0);
        server = fork();
        if (server == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(numberPipe[1]).c_str(), "-screen", "0", "1280x1200x24",
                   "-noreset", nullptr);
            _exit(1);
        }
        // With the parent's write end closed, a child that exits early makes the read below return
        // 0 instead of blocking for ever.
        close(numberPipe[1]);
        char number[16] = {};
        EXPECT_GT(read(numberPipe[0], number, sizeof number - 1), 0) << "Xvfb did not start";
        setenv("DISPLAY", fmt::format(":{}", std::atoi(number)).c_str(), true);
        setenv("SDL_VIDEODRIVER", "x11", true);
        setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", true);
    }

    ~VirtualDisplay()
    {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }

private:
    pid_t server;
};

} // namespace engine
