#pragma once

#include <string>

class TransitionEngine;

// Each family of effects has one start operation, told which effect of the
// table to start, and one step operation, told the stored index it runs under.
// Start operations draw their parameters, prepare the picture, fill the
// transition state and call TransitionEngine::beginTransition.

void startCurtains(TransitionEngine& engine, int effectIndex, const std::string& path);  // 1-7
void stepCurtains(TransitionEngine& engine, int storedIndex);

void startOutwardWipes(TransitionEngine& engine, int effectIndex, const std::string& path);  // 8-10
void stepOutwardWipes(TransitionEngine& engine, int storedIndex);

void startMoveIn(TransitionEngine& engine, int effectIndex, const std::string& path);  // 11-12
void stepMoveIn(TransitionEngine& engine, int storedIndex);

void startWipes(TransitionEngine& engine, int effectIndex, const std::string& path);  // 13-16
void stepWipes(TransitionEngine& engine, int storedIndex);

void startLineDissolves(TransitionEngine& engine, int effectIndex, const std::string& path);  // 17-18
void stepLineDissolves(TransitionEngine& engine, int storedIndex);

void startCrossLineDissolve(TransitionEngine& engine, int effectIndex, const std::string& path);  // 19
void stepCrossLineDissolve(TransitionEngine& engine, int storedIndex);

void startRandomBlockDissolves(TransitionEngine& engine, int effectIndex, const std::string& path);  // 20-22
void stepRandomBlockDissolves(TransitionEngine& engine, int storedIndex);

void startInterlace(TransitionEngine& engine, int effectIndex, const std::string& path);  // 23-26
void stepInterlace(TransitionEngine& engine, int storedIndex);

void startDirectionalBlockDissolves(TransitionEngine& engine, int effectIndex, const std::string& path);  // 27-30
void stepDirectionalBlockDissolves(TransitionEngine& engine, int storedIndex);
