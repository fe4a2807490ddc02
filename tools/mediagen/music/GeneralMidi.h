#pragma once

// The General MIDI instruments and percussion keys the songs use.
namespace mediagen::gm {

enum Program {
    kPiano = 0,
    kGlockenspiel = 9,
    kAccordion = 21,
    kHarmonica = 22,
    kNylonGuitar = 24,
    kSteelGuitar = 25,
    kAcousticBass = 32,
    kViolin = 40,
    kCello = 42,
    kContrabass = 43,
    kPizzicatoStrings = 45,
    kHarp = 46,
    kTimpani = 47,
    kStrings = 48,
    kSlowStrings = 49,
    kChoirAahs = 52,
    kVoiceOohs = 53,
    kTrumpet = 56,
    kTrombone = 57,
    kTuba = 58,
    kFrenchHorn = 60,
    kOboe = 68,
    kBassoon = 70,
    kClarinet = 71,
    kFlute = 73,
    kWarmPad = 89,
    kStandardKit = 0, // program of the percussion channel
};

enum Drum {
    kKickDrum = 36,
    kSideStick = 37,
    kSnare = 38,
    kPedalHat = 44,
    kCrash = 49,
    kRide = 51,
    kTambourine = 54,
    kMaracas = 70,
    kMuteTriangle = 80,
    kOpenTriangle = 81,
};

} // namespace mediagen::gm
