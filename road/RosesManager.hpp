#pragma once

#include <cstdint>

#include "engine/Ref.hpp"
#include "framework/BrisqBehaviour.hpp"

namespace engine {
class Text;
}

// The roses, the road's second currency: the stored count and its counter on the game screen.
class RosesManager : public BrisqBehaviour {
public:
    static constexpr float COUNTER_DELAY_SECONDS = 1.5f;  // the counter waits for the flying rose

    int32_t roses() const;
    void roses(int32_t value);  // stores, flushes, and refreshes the counter later; raises nothing
    void AddRoses(int32_t n);
    void SpendRoses(int32_t n);  // callers test the price first
    void Refresh(float delay);

    engine::Ref<engine::Text> tRoses;

protected:
    void Start() override;

private:
    void ShowCount();
};
