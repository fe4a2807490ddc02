// "Amazing Grace" (the tune "New Britain", 1829/1835) as a slow hymn in
// three verses: piano alone, clarinet with strings and harp, then strings and
// choir in full, fading on a last "was blind but now I see".
#include "tools/mediagen/music/GeneralMidi.h"
#include "tools/mediagen/music/Performer.h"
#include "tools/mediagen/music/SongBook.h"
#include "tools/mediagen/music/SongForm.h"

namespace mediagen {
namespace {

constexpr const char* kVerse =
    "r:h D4:q | G4:h B4:e G4:e | B4:h A4:q | G4:h E4:q | D4:h D4:q | G4:h B4:e G4:e | B4:h A4:q | "
    "D5:h.+h B4:q | D5:h B4:e G4:e | B4:h A4:q | G4:h E4:q | D4:h D4:q | G4:h B4:e G4:e | "
    "B4:h A4:q | G4:h.+h r:q | ";

constexpr const char* kVerseChords =
    "G:h. | G:h D7:q | C:h. | G:h. | G:h. | Em:h A7:q | D:h. | D:h G/B:q | G:h. | G:h D7:q | C:h. | "
    "G:h. | G:h Em:q | G/D:h D7:q | G:h. | G:h D7:q | ";

constexpr const char* kIntroChords = "G:h. | Em:h. | C:h. | D7:h. | ";
constexpr const char* kIntroFlute = "D5:h B4:q | B4:h G4:q | G4:h E4:q | F#4:h r:q | ";

constexpr const char* kTag = "r:h D4:q | G4:h B4:e G4:e | B4:h A4:q | G4:h.+h.+h. | ";
constexpr const char* kTagChords = "G:h Em:q | G/D:h D7:q | G:h. | C/G:h. | G:h. | ";

constexpr std::string_view kRolling = "B:e F:e 0:e 1:e 2:e 1:e";
constexpr std::string_view kHarpRise = "B:e 0:e 1:e 2:e 3:e 2:e";

} // namespace

Score amazingGrace() {
    Score score;
    score.title = "Amazing Grace";
    score.beatsPerBar = 3;
    score.keySharps = 1;
    const Tick bar = score.bar();
    const Tick quarter = kTicksPerQuarter;
    const auto& [form, intro, verse1, verse2, verse3, tag] =
        ThreeVerseForm(kIntroChords, kVerseChords, kTagChords, bar);
    const std::vector<ChordSpan> introChords = form.between(intro, verse1);
    const std::vector<ChordSpan> tagChords = form.between(tag, form.end());
    score.tempos = {{intro, 62}, {verse1, 66}};
    easeTempo(score, tag, tag + 2 * bar, 66, 50);
    score.end = form.end() + bar / 2;

    Part& piano = score.addPart("Piano", 0, gm::kPiano, {.pan = 60, .reverb = 84});
    Part& pad = score.addPart("Warm Pad", 1, gm::kWarmPad, {.volume = 72, .pan = 64, .chorus = 40});
    Part& strings = score.addPart("Strings", 2, gm::kStrings, {.pan = 36, .reverb = 84, .chorus = 20});
    Part& slowStrings =
        score.addPart("Slow Strings", 3, gm::kSlowStrings, {.volume = 86, .pan = 72, .reverb = 84});
    Part& cello = score.addPart("Cello", 4, gm::kCello, {.pan = 84});
    Part& bass = score.addPart("Contrabass", 5, gm::kContrabass, {.pan = 94});
    Part& flute = score.addPart("Flute", 6, gm::kFlute, {.pan = 54, .reverb = 84});
    Part& clarinet = score.addPart("Clarinet", 7, gm::kClarinet, {.pan = 70, .reverb = 84});
    Part& horn = score.addPart("French Horn", 8, gm::kFrenchHorn, {.pan = 44, .reverb = 84});
    Part& choir = score.addPart("Choir", 10, gm::kChoirAahs, {.volume = 78, .pan = 64, .reverb = 84});
    Part& harp = score.addPart("Harp", 11, gm::kHarp, {.pan = 26, .reverb = 84});
    Part& guitar = score.addPart("Nylon Guitar", 12, gm::kNylonGuitar, {.volume = 84, .pan = 82});
    Part& timpani = score.addPart("Timpani", 13, gm::kTimpani, {.pan = 74});
    Part& percussion =
        score.addPart("Cymbal and Triangle", kPercussionChannel, gm::kStandardKit, {.pan = 70});

    Performer player(score, 1779);
    VoiceLeader leftHand(45, 62, 3), padVoices(52, 69, 3), stringSection(55, 74, 4), choirVoices(57, 76, 4),
        harpHands(55, 79, 4), guitarShape(52, 67, 3);

    const std::vector<Note> melody = parseMelody(kVerse, bar);
    const std::vector<Note> tagMelody = parseMelody(kTag, bar);
    const std::vector<ChordSpan> v1 = form.between(verse1, verse2);
    const std::vector<ChordSpan> v2 = form.between(verse2, verse3);
    const std::vector<ChordSpan> v3 = form.between(verse3, tag);

    // Intro: rolling piano, a pad fading in, the flute stepping down.
    player.figure(piano, introChords, kRolling, leftHand, 50, 43);
    player.pad(pad, introChords, padVoices, 60);
    swell(pad, intro, 2 * bar, 20, 100);
    player.phrase(flute, parseMelody(kIntroFlute, bar), intro, 58, 0.97);

    // Verse 1: piano alone with the pad beneath.
    player.phrase(piano, transposed(melody, 12), verse1 - bar, 70, 0.97);
    player.figure(piano, v1, kRolling, leftHand, 46, 43);
    player.pad(pad, v1, padVoices, 52);

    // Verse 2: clarinet with strings, harp and guitar; the horn answers.
    player.phrase(clarinet, melody, verse2 - bar, 76, 0.98);
    player.pad(slowStrings, v2, stringSection, 56);
    swell(slowStrings, verse2, verse2 + 2 * bar, 50, 110);
    player.figure(harp, v2, kHarpRise, harpHands, 46);
    player.figure(guitar, v2, "B:q 1:q 2:q", guitarShape, 48, 40);
    player.guideLine(cello, v2, 48, 60, 58);
    player.bassLine(bass, v2, "B:h.", 31, 56);
    player.guideLine(horn, form.between(verse2 + 8 * bar, verse3), 57, 69, 58);
    player.roll(percussion, gm::kRide, verse3 - bar, verse3 - quarter, quarter / 8, 14, 64);
    player.roll(timpani, 43, verse3 - bar, verse3, quarter / 6, 24, 70);

    // Verse 3: strings with the tune, choir and horn beneath, the flute
    // above, the piano rippling high.
    player.phrase(strings, transposed(melody, 12), verse3 - bar, 86, 0.99);
    player.phrase(slowStrings, melody, verse3 - bar, 70, 0.99);
    player.harmonyBelow(horn, melody, verse3 - bar, form.chords(), 64);
    player.pad(choir, v3, choirVoices, 60);
    player.guideLine(flute, v3, 79, 91, 58);
    player.figure(piano, v3, "0:e 1:e 2:e 1:e 2:e 1:e", harpHands, 44);
    player.figure(harp, v3, kHarpRise, harpHands, 50);
    player.guideLine(cello, v3, 45, 59, 66);
    player.bassLine(bass, v3, "B:h.", 31, 64);
    player.bassLine(timpani, form.between(verse3 + 7 * bar, verse3 + 8 * bar), "B:q r:h", 36, 60);
    player.strike(percussion, gm::kCrash, verse3, quarter, 62);
    for (int phrase = 0; phrase < 4; ++phrase)
        player.strike(percussion, gm::kOpenTriangle, verse3 + phrase * 4 * bar, quarter, 46);

    // Tag: the last line once more, slowing, on strings, choir and piano.
    player.phrase(strings, transposed(tagMelody, 12), tag - bar, 80, 0.99);
    player.phrase(clarinet, tagMelody, tag - bar, 64, 0.98);
    player.pad(choir, tagChords, choirVoices, 56);
    player.pad(slowStrings, tagChords, stringSection, 54);
    player.pad(pad, tagChords, padVoices, 48);
    player.figure(piano, tagChords, kRolling, leftHand, 40, 43);
    player.figure(harp, tagChords, kHarpRise, harpHands, 42);
    player.bassLine(cello, tagChords, "B:h.", 43, 56);
    player.bassLine(bass, tagChords, "B:h.", 31, 54);
    player.roll(percussion, gm::kRide, tag + 2 * bar, tag + 3 * bar, quarter / 8, 12, 46);
    player.strike(percussion, gm::kOpenTriangle, tag + 4 * bar, quarter, 40);
    for (Part* held : {&strings, &clarinet, &choir, &slowStrings, &pad, &cello, &bass})
        swell(*held, tag + 3 * bar, tag + 5 * bar, 127, 40);
    pedalEachChord(piano, form.chords());
    return score;
}

} // namespace mediagen
