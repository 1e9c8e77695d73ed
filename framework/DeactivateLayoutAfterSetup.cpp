#include "framework/DeactivateLayoutAfterSetup.hpp"

void DeactivateLayoutAfterSetup::Launch() {}
