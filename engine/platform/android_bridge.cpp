#include "engine/platform/android_bridge.h"

#include <algorithm>
#include <cstdio>

#include "engine/platform/desktop_plugin.h"
#include "engine/platform/settings.h"
#include "engine/platform/time.h"

namespace engine {

void PluginMessages::receive(const Component* owner, std::string object, std::string method, Receiver fn) {
    for (Route& r : routes_)
        if (r.object == object && r.method == method) {
            r.owner = owner;
            r.fn = std::move(fn);
            return;
        }
    routes_.push_back({owner, std::move(object), std::move(method), std::move(fn)});
}

void PluginMessages::forget(const Component* owner) {
    std::erase_if(routes_, [&](const Route& r) { return r.owner == owner; });
}

bool PluginMessages::receives(std::string_view object, std::string_view method) const {
    return std::any_of(routes_.begin(), routes_.end(),
                       [&](const Route& r) { return r.object == object && r.method == method; });
}

std::vector<std::string> PluginMessages::receivers() const {
    std::vector<std::string> out;
    for (const Route& r : routes_) out.push_back(r.object + "." + r.method);
    return out;
}

void PluginMessages::send(std::string object, std::string method, std::string data) {
    std::lock_guard lock(mutex_);
    queue_.push_back({std::move(object), std::move(method), std::move(data)});
}

void PluginMessages::deliver() {
    std::vector<Message> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
    }
    for (const Message& m : batch) {
        // Looked up per message: a receiver may have gone with the one before.
        auto it = std::find_if(routes_.begin(), routes_.end(),
                               [&](const Route& r) { return r.object == m.object && r.method == m.method; });
        if (it == routes_.end()) {
            dropped_.push_back(m.object + "." + m.method);
            std::fprintf(stderr, "quillmere: plugin message %s.%s has no receiver; ignored\n", m.object.c_str(),
                         m.method.c_str());
            continue;
        }
        Receiver fn = it->fn;  // the receiver may replace its own route
        fn(m.data);
    }
}

void PluginMessages::reset() {
    routes_.clear();
    {
        std::lock_guard lock(mutex_);
        queue_.clear();
    }
    dropped_.clear();
}

PluginMessages& plugin_messages() {
    static PluginMessages m;
    return m;
}

namespace {

std::unique_ptr<AndroidBridge>& bridge_slot() {
    static std::unique_ptr<AndroidBridge> b;
    return b;
}

class ScriptedObject : public AndroidObject {
public:
    ScriptedObject(ScriptedAndroidBridge& bridge, std::weak_ptr<const int> alive, std::string class_name)
        : bridge_(bridge), alive_(std::move(alive)), class_name_(std::move(class_name)) {}
    void call(const std::string& method, const std::vector<std::string>& args) override {
        if (alive_.expired()) return;  // its bridge was replaced
        bridge_.calls.push_back({class_name_, method, args, Time::frame()});
    }

private:
    ScriptedAndroidBridge& bridge_;
    std::weak_ptr<const int> alive_;
    std::string class_name_;
};

}  // namespace

std::unique_ptr<AndroidBridge> make_android_bridge(const std::string& kind) {
    if (kind == "scripted") return std::make_unique<ScriptedAndroidBridge>();
    if (kind == "none") return std::make_unique<NoAndroidBridge>();
    return std::make_unique<DesktopPluginBridge>();
}

AndroidBridge& android_bridge() {
    auto& b = bridge_slot();
    if (!b) b = make_android_bridge(settings().plugin);
    return *b;
}

AndroidBridge* android_bridge_if_any() { return bridge_slot().get(); }

void set_android_bridge(std::unique_ptr<AndroidBridge> bridge) { bridge_slot() = std::move(bridge); }

void android_frame() {
    // The bridge first, so that what its frame sends arrives in the same frame.
    if (AndroidBridge* b = android_bridge_if_any()) b->frame();
    plugin_messages().deliver();
}

std::shared_ptr<AndroidObject> ScriptedAndroidBridge::create(const std::string& class_name) {
    created.push_back(class_name);
    if (creation_fails) return nullptr;
    return std::make_shared<ScriptedObject>(*this, alive_, class_name);
}

std::vector<std::string> ScriptedAndroidBridge::methods() const {
    std::vector<std::string> out;
    for (const Call& c : calls) out.push_back(c.method);
    return out;
}

int ScriptedAndroidBridge::count(std::string_view method) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.method == method; }));
}

}  // namespace engine
