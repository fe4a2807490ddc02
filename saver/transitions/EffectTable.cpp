#include "saver/transitions/EffectTable.h"

#include "saver/transitions/Families.h"

const std::array<EffectRow, kEffectCount> kEffectTable{{
    {1, "Curtain - Horizontal", 1, 20, 49, startCurtains},
    {2, "Curtain - Vertical", 1, 40, 69, startCurtains},
    {3, "Multiple Curtains - Horizontal ", 1, 40, 69, startCurtains},
    {4, "Multiple Curtains - Vertical", 1, 40, 69, startCurtains},
    {5, "Contracting Blocks - Small", 1, 40, 69, startCurtains},
    {6, "Contracting Blocks - Medium", 1, 40, 69, startCurtains},
    {7, "Contracting Blocks - Large", 1, 40, 69, startCurtains},
    {8, "Outward Wipe - Horizontal", 8, 10, 19, startOutwardWipes},
    {9, "Outward Wipe - Vertical", 8, 10, 19, startOutwardWipes},
    {10, "Outward Wipe - Cross", 8, 10, 19, startOutwardWipes},
    {11, "Move In - Horizontal", 12, 10, 24, startMoveIn},
    {12, "Move In - Vertical", 12, 10, 24, startMoveIn},
    {13, "Wipe - Horizontal", 13, 8, 27, startWipes},
    {14, "Wipe - Vertical", 13, 8, 27, startWipes},
    {15, "Wipe - Diagonal", 13, 8, 27, startWipes},
    {16, "Block Triangular Wipe", 13, 8, 27, startWipes},
    {17, "Dissolve - Horizontal Line", 17, 10, 29, startLineDissolves},
    {18, "Dissolve - Vertical Line", 18, 10, 29, startLineDissolves},
    {19, "Dissolve - Cross Lines", 19, 10, 29, startCrossLineDissolve},
    {20, "Random Block Dissolve - Large", 20, 100, 149, startRandomBlockDissolves},
    {21, "Random Block Dissolve - Medium", 20, 10, 49, startRandomBlockDissolves},
    {22, "Random Block Dissolve - Small", 20, 10, 49, startRandomBlockDissolves},
    {23, "Interlace - Vertical Downward", 23, 10, 29, startInterlace},
    {24, "Interlace - Vertical Upward", 24, 10, 29, startInterlace},
    {25, "Interlace - Horizontal to the Right", 25, 10, 29, startInterlace},
    {26, "Interlace - Horizontal to the Left", 26, 10, 29, startInterlace},
    {27, "Block Dissolve - to the Right", 27, 20, 39, startDirectionalBlockDissolves},
    {28, "Block Dissolve - to the Left", 28, 20, 39, startDirectionalBlockDissolves},
    {29, "Block Dissolve - Downward", 29, 20, 39, startDirectionalBlockDissolves},
    {30, "Block Dissolve - Upward", 30, 20, 39, startDirectionalBlockDissolves},
}};

void dispatchStep(TransitionEngine& engine, int storedIndex) {
    if (storedIndex < 1) return;
    if (storedIndex <= 7) {
        stepCurtains(engine, storedIndex);
    } else if (storedIndex <= 10) {
        stepOutwardWipes(engine, storedIndex);
    } else if (storedIndex <= 12) {
        stepMoveIn(engine, storedIndex);
    } else if (storedIndex <= 16) {
        stepWipes(engine, storedIndex);
    } else if (storedIndex <= 18) {
        stepLineDissolves(engine, storedIndex);
    } else if (storedIndex == 19) {
        stepCrossLineDissolve(engine, storedIndex);
    } else if (storedIndex <= 22) {
        stepRandomBlockDissolves(engine, storedIndex);
    } else if (storedIndex <= 26) {
        stepInterlace(engine, storedIndex);
    } else if (storedIndex <= 30) {
        stepDirectionalBlockDissolves(engine, storedIndex);
    }
}
