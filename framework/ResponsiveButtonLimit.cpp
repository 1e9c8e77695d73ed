/*
 * Takes the excess off sizeDelta: at maxWidth 200, a 260 wide button loses 60.
 */
#include "framework/ResponsiveButtonLimit.hpp"

void ResponsiveButtonLimit::Refresh() {
    if (!button) {
        return;
    }
    const float width = button->GetLocalRect().width;
    if (width > maxWidth) {
        button->sizeDelta.x += maxWidth - width;
    }
}
