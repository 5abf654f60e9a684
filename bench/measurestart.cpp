// SPDX-License-Identifier: MIT
// measurestart PROGRAM [ARGUMENTS...]
//
// Starts the program on the X display of $DISPLAY and prints one line:
//   the milliseconds from the start until a window of the program is mapped
//   and viewable, its resident memory in KiB one second later, then its CPU
//   time in milliseconds and its wake-ups (context switches of all its
//   threads) over the next five seconds, in which nothing happens to it.
// Then it ends the program. The window is seen the moment the X server maps
// it: the watcher listens for map events rather than polling.
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr auto MapTimeout = std::chrono::seconds(10);
constexpr auto SettleTime = std::chrono::seconds(1);
constexpr auto IdleTime = std::chrono::seconds(5);
constexpr auto StopTimeout = std::chrono::seconds(2);
// A frame of the window manager holds the program's window one level down.
constexpr int SearchDepth = 2;

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

struct Usage {
    long long cpuNanoseconds = 0;
    long long wakeups = 0;
};

long long firstNumberAfter(const std::string &text, const std::string &label)
{
    const auto at = text.find(label);
    return at == std::string::npos ? 0 : std::atoll(text.c_str() + at + label.size());
}

std::string readFile(const std::filesystem::path &path)
{
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Summed over every thread: time on a CPU (the first field of schedstat, in
// nanoseconds) and the times a thread gave up or lost its CPU.
Usage usageOf(pid_t pid)
{
    Usage usage;
    for (const auto &task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
        usage.cpuNanoseconds += std::atoll(readFile(task.path() / "schedstat").c_str());
        const std::string status = readFile(task.path() / "status");
        usage.wakeups += firstNumberAfter(status, "\nvoluntary_ctxt_switches:") +
                         firstNumberAfter(status, "\nnonvoluntary_ctxt_switches:");
    }
    return usage;
}

long long residentKib(pid_t pid)
{
    return firstNumberAfter(readFile("/proc/" + std::to_string(pid) + "/status"), "\nVmRSS:");
}

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const ReplyPointer<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::optional<std::uint32_t> processOf(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t pidAtom)
{
    const ReplyPointer<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr),
        &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return std::nullopt;
    return *static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
}

bool holdsViewableWindowOf(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t pidAtom, pid_t pid,
                           int depth)
{
    const ReplyPointer<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr),
        &std::free);
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
        return false;
    if (processOf(connection, window, pidAtom) == static_cast<std::uint32_t>(pid))
        return true;
    if (depth == 0)
        return false;
    const ReplyPointer<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
    if (!tree)
        return false;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        if (holdsViewableWindowOf(connection, children[i], pidAtom, pid, depth - 1))
            return true;
    }
    return false;
}

bool waitForWindow(xcb_connection_t *connection, xcb_window_t root, pid_t pid)
{
    const xcb_atom_t pidAtom = internAtom(connection, "_NET_WM_PID");
    const auto deadline = Clock::now() + MapTimeout;
    pollfd events{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (const ReplyPointer<xcb_generic_event_t> event{xcb_poll_for_event(connection), &std::free}) {
            if ((event->response_type & ~0x80) != XCB_MAP_NOTIFY)
                continue;
            const auto *mapped = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
            if (mapped->event == root && holdsViewableWindowOf(connection, mapped->window, pidAtom, pid, SearchDepth))
                return true;
        }
        if (xcb_connection_has_error(connection) || waitpid(pid, nullptr, WNOHANG) == pid)
            return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        poll(&events, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
    }
    return false;
}

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    const auto deadline = Clock::now() + StopTimeout;
    while (waitpid(pid, nullptr, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const auto started = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // The program must not outlive a bench that is stopped.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(xcb_get_file_descriptor(connection));
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    if (!waitForWindow(connection, root, pid)) {
        std::fprintf(stderr, "%s showed no window\n", argv[1]);
        stop(pid);
        return 1;
    }
    const Milliseconds toWindow = Clock::now() - started;
    xcb_disconnect(connection);

    std::this_thread::sleep_for(SettleTime);
    const long long resident = residentKib(pid);
    const Usage before = usageOf(pid);
    std::this_thread::sleep_for(IdleTime);
    const Usage after = usageOf(pid);
    stop(pid);

    std::printf("%.1f %lld %.1f %lld\n", toWindow.count(), resident,
                static_cast<double>(after.cpuNanoseconds - before.cpuNanoseconds) / 1e6,
                after.wakeups - before.wakeups);
    return 0;
}
