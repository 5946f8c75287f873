#pragma once
// The rule of the process-wide services (advertisement flow, plugin bridge, music): the first
// copy becomes the static instance and survives every scene load; a later copy (its scene loaded
// again) removes its object at once and does nothing else.
#include "engine/scene/object.h"
#include "engine/scene/world.h"

// True when `self` is, or has just become, the instance.
template <class T>
bool BecomeProcessInstance(T*& instance, T& self) {
    if (instance && instance != &self) {
        engine::world().destroy(&self.object());
        return false;
    }
    instance = &self;
    engine::world().keep_across_loads(&self.object());
    return true;
}

// From the service's on_destroy: a destroyed instance is none.
template <class T>
void LeaveProcessInstance(T*& instance, const T& self) {
    if (instance == &self) instance = nullptr;
}
