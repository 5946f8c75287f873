#pragma once
// A copy of a UI subtree: rect transforms, active flags, images and texts.
#include "engine/scene/object.h"

engine::Object* CopyUiObject(const engine::Object& source, engine::Object* parent);
