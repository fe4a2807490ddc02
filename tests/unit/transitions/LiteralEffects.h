/*
 * Gives the frame-by-frame tests a reference to compare the engine with. It must be built after
 * the effect has started and before the first step, since it copies the start state and the screen
 * and advances those copies by itself. The composed picture is only referenced, so it has to
 * outlive the object. The caller then ticks it once per engine step; the stored index selects the
 * drawing, and false has to coincide with the engine stopping.
 */
#pragma once

#include <algorithm>

#include "saver/transitions/TransitionState.h"
#include "toolkit/graphics/Bitmap.h"

// The effects of families 1 to 16 drawn the plain way: every tick copies every
// rectangle the effect defines, whether shown already or not. The engine's
// steps copy only what is new, and must show exactly the same frames.
class LiteralEffect {
public:
    LiteralEffect(const TransitionState& started, int storedIndex, const gfx::Bitmap& composed,
                  gfx::Bitmap screen)
        : st_(started), family_(storedIndex), composed_(composed), screen_(std::move(screen)) {}

    const gfx::Bitmap& screen() const { return screen_; }

    // One tick; false on the closing tick, which draws nothing.
    bool tick() {
        switch (family_) {
            case 1: return curtainTick();
            case 8: return outwardTick();
            case 12: return moveInTick();
            default: return wipeTick();
        }
    }

private:
    void copy(gfx::Rect r) { screen_.copyFrom(composed_, r); }

    bool curtainTick() {
        const int n = st_.amountPerTick;
        if (st_.progress > st_.limit) {
            ++st_.second;
            st_.progress = 0;
        } else {
            ++st_.progress;
        }
        // The width is -1 on the first tick and grows by one on each later tick; at the full pitch
        // there is nothing left to draw.
        const int w = st_.second;
        if (w >= n) return false;
        // One grid position past the last, so that a leftward strip alone
        // also reaches the right edge.
        for (int j = 0; j <= st_.limit + 1; ++j) {
            const int p = j * n;
            for (int k = 1; k <= 4; ++k) {
                switch (st_.kinds[static_cast<std::size_t>(k)]) {
                    case 1: copy({p, 0, p + w, st_.height}); break;
                    case 2: copy({p - w, 0, p, st_.height}); break;
                    case 3: copy({0, p, st_.width, p + w}); break;
                    case 4: copy({0, p - w, st_.width, p}); break;
                    default: break;
                }
            }
        }
        // Leaves progress past the limit, so that the next tick widens the strips at once instead
        // of counting through the grid positions.
        st_.progress = st_.limit + 1;
        return true;
    }

    bool outwardTick() {
        if (st_.progress >= st_.limit) return false;
        // The last step may overshoot: limit 512 with step 3 ends at 513, so the band runs from -1
        // to 1025 and relies on the copy being clipped.
        const int c = st_.progress += st_.amountPerTick;
        if (st_.mode != 2) copy({st_.halfWidth - c, 0, st_.halfWidth + c, st_.height});
        if (st_.mode != 1) copy({0, st_.halfHeight - c, st_.width, st_.halfHeight + c});
        return true;
    }

    bool moveInTick() {
        if (st_.progress >= st_.limit) return false;
        // Capped, because an overshoot would leave the picture shifted past its place.
        const int c = st_.progress = std::min(st_.progress + st_.amountPerTick, st_.limit);
        const int w = st_.width;
        const int h = st_.height;
        switch (st_.kinds[0]) {
            case 1: screen_.copyFrom(composed_, {w - c, 0, w, h}, {0, 0, c, h}); break;
            case 2: screen_.copyFrom(composed_, {0, 0, c, h}, {w - c, 0, w, h}); break;
            case 3: screen_.copyFrom(composed_, {0, h - c, w, h}, {0, 0, w, c}); break;
            default: screen_.copyFrom(composed_, {0, 0, w, c}, {0, h - c, w, h}); break;
        }
        return true;
    }

    bool wipeTick() {
        if (st_.progress >= st_.limit) return false;
        const int s = st_.amountPerTick;
        const int c = st_.progress += s;
        const int k = st_.kinds[0];
        // Kinds 2 and 4 run from the far edge: limit 768 and progress 15 put the band at 753.
        const int p = (k == 2 || k == 4) ? st_.limit - c : c;
        const int w = st_.width;
        const int h = st_.height;
        switch (k) {
            case 1:
            case 2: copy({0, p, w, p + s}); break;
            case 3:
            case 4: copy({p, 0, p + s, h}); break;
            case 5: copy({0, 0, p, p}); break;
            case 6: copy({0, h - p, p, h}); break;
            case 7: copy({w - p, 0, w, p}); break;
            case 8: copy({w - p, h - p, w, h}); break;
            // Below half the height the top edge exceeds the bottom one: height 768 and p = 100
            // give 668 and 100. The copy must treat swapped edges as the same span, rows 100 to
            // 667.
            case 9: copy({0, h - p, p, p}); break;
            default: copy({w - p, 0, p, p}); break;
        }
        return true;
    }

    TransitionState st_;
    int family_;
    const gfx::Bitmap& composed_;
    gfx::Bitmap screen_;
};
