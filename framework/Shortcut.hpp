#pragma once

#include "framework/BrisqBehaviour.hpp"

// A marker behaviour with nothing of its own.
class Shortcut : public BrisqBehaviour {};
