#include "framework/AnimationSetup.hpp"

void AnimationSetup::Init() {}
