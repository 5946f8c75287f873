#pragma once
// The bridge to the platform's native classes (the studio's Android plugin): an object is made by
// class name and its methods are called by name; the plugin answers with messages addressed to a
// scene object and a method by name, with one text, which reach the game on the main thread.
//
// Which bridge runs is a setting ("plugin": "desktop", "scripted" or "none"); the desktop one is
// a stand-in of the plugin (engine/platform/desktop_plugin.h), the scripted one is for tests.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

// A native object made by the bridge.
class AndroidObject {
public:
    virtual ~AndroidObject() = default;
    // Calls a method by name; what it does, and whether it exists, is the plugin's affair.
    virtual void call(const std::string& method, const std::vector<std::string>& args = {}) = 0;
};

class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;
    // The object of the named class, or null when the platform has no such class.
    virtual std::shared_ptr<AndroidObject> create(const std::string& class_name) = 0;
    // Once a frame on the main thread, after input is read and before anything uses it.
    virtual void frame() {}
};

// Messages from the plugin to the game. Only the (object, method) pairs the game receives are
// delivered; any other message is dropped and logged.
class PluginMessages {
public:
    using Receiver = std::function<void(const std::string& data)>;

    // Main thread. A later receiver of the same pair replaces the earlier one.
    void receive(const Component* owner, std::string object, std::string method, Receiver fn);
    // Drops every receiver of `owner` (from its on_destroy).
    void forget(const Component* owner);
    bool receives(std::string_view object, std::string_view method) const;
    // The pairs received now, in the order they were added, as "object.method".
    std::vector<std::string> receivers() const;

    // Any thread: queued until the next delivery.
    void send(std::string object, std::string method, std::string data);
    // Main thread, once a frame: delivers the queued messages in the order they were sent. A
    // message sent while delivering waits for the next frame.
    void deliver();

    // Dropped messages, oldest first, as "object.method" (kept for tests, also written to stderr).
    const std::vector<std::string>& dropped() const { return dropped_; }
    // Forgets receivers, queued messages and the drop log (tests, shut-down).
    void reset();

private:
    struct Route {
        const Component* owner;
        std::string object, method;
        Receiver fn;
    };
    struct Message {
        std::string object, method, data;
    };
    std::vector<Route> routes_;
    std::mutex mutex_;  // the queue only: the plugin may send from its own thread
    std::vector<Message> queue_;
    std::vector<std::string> dropped_;
};

PluginMessages& plugin_messages();

// The bridge in use: the one set, else the one the settings name, made on first use.
AndroidBridge& android_bridge();
// The bridge if one was set or made already, else null; never makes one.
AndroidBridge* android_bridge_if_any();
// Replaces the bridge; null forgets it, so the next use makes the settings' one again.
void set_android_bridge(std::unique_ptr<AndroidBridge> bridge);
// A new bridge of the kind the settings name ("desktop" when unknown).
std::unique_ptr<AndroidBridge> make_android_bridge(const std::string& kind);

// Delivers plugin messages and runs the bridge's frame; called by the frame loop.
void android_frame();

// A bridge without native classes: every creation fails.
class NoAndroidBridge : public AndroidBridge {
public:
    std::shared_ptr<AndroidObject> create(const std::string&) override { return nullptr; }
};

// The bridge of tests: it sends nothing by itself; the test sends the plugin's messages through
// plugin_messages() at the frames it chooses and reads what the game asked for.
class ScriptedAndroidBridge : public AndroidBridge {
public:
    struct Call {
        std::string class_name, method;
        std::vector<std::string> args;
        std::uint64_t frame;  // engine frame of the call
    };
    // Class names asked for, in order, whether or not they were made.
    std::vector<std::string> created;
    std::vector<Call> calls;
    // Every creation fails, as on a device without the plugin.
    bool creation_fails = false;

    std::shared_ptr<AndroidObject> create(const std::string& class_name) override;
    // The methods called, in order.
    std::vector<std::string> methods() const;
    int count(std::string_view method) const;

private:
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);  // its objects outlive it harmlessly
};

}  // namespace engine
