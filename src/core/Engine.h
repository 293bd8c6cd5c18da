#pragma once

// The engine as the game sees it. Every game header includes this one, and the build precompiles it.

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Precompiled.h"
#include "engine/content/Json.h"
#include "engine/content/Resources.h"
#include "engine/device/AppSettings.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/math/Clamped.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Glow.h"
#include "engine/render/Light.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Trail.h"
#include "engine/scene/Operation.h"
#include "engine/scene/Probes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/storage/Base64.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Storage.h"
#include "engine/storage/StringStore.h"
#include "engine/storage/TextCipher.h"
#include "engine/storage/Zlib.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Tweens.h"

namespace outgrow {
using namespace engine;
} // namespace outgrow
