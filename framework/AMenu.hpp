#pragma once

#include "framework/BrisqBehaviour.hpp"

// Base of every menu and popup: a behaviour that can be shown and hidden.
class AMenu : public BrisqBehaviour {
public:
    virtual void Display();
    virtual void Hide();

protected:
    AMenu() = default;
};
