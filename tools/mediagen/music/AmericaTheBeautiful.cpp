// "America the Beautiful" (Samuel A. Ward's "Materna", 1882) for orchestra:
// an oboe verse over harp, the strings' verse with horns, a broad brass verse
// with drums, and "from sea to shining sea" once more to close.
#include "tools/mediagen/music/GeneralMidi.h"
#include "tools/mediagen/music/Performer.h"
#include "tools/mediagen/music/SongBook.h"
#include "tools/mediagen/music/SongForm.h"

namespace mediagen {
namespace {

// Each verse opens with its own pickup bar, laid over the bar before it.
constexpr const char* kVerse =
    "r:h. G4:q | G4:q. E4:e E4:q G4:q | G4:q. D4:e D4:q E4:q | F4:q G4:q A4:q B4:q | G4:h. G4:q | "
    "G4:q. E4:e E4:q G4:q | G4:q. D4:e D4:q D5:q | C#5:q D5:q E5:q B4:q | D5:h. D5:q | "
    "E5:q. D5:e D5:q C5:q | C5:q. B4:e B4:q C5:q | D5:q B4:q A4:q G4:q | C5:h. C5:q | "
    "C5:q. A4:e A4:q C5:q | C5:q. G4:e G4:q G4:q | A4:q C5:q G4:q D5:q | C5:h. r:q |";

constexpr const char* kVerseChords =
    "C:w | G7:h. C:q | F:h D7:q G7:q | C:w | C:w | G:w | A7:q D:q Em:q G:q | G:h G7:h | "
    "C:h G7:q C:q | Am:h E7:q Am:q | Dm7:q G:q D7:q G7:q | C:h. C7:q | F:w | C:w | "
    "F:h C/G:q G7:q | C:h. G7:q |";

constexpr const char* kIntroChords = "C:w | F:w | Dm7:h G7:h | C:h. G7:q |";
constexpr const char* kHornCall = "E4:h. G4:q | A4:h C5:h | A4:q C5:q G4:q D5:q | C5:h. r:q |";

constexpr const char* kTag = "r:h. G4:q | A4:h C5:h | G4:h D5:h | C5:w+w |";
constexpr const char* kTagChords = "F:h C/E:h | C/G:h G7:h | C:w | C:w |";

// Timpani and drums, bar by bar from the start of the last verse.
constexpr const char* kTimpaniVerse3 =
    "C2:q r:h. | r:w | r:w | C2:q r:q G1:q G1:q | C2:q r:h. | r:w | A1:q r:h. | G1:q r:q G1:q G1:q | "
    "C2:q r:h. | r:w | r:w | C2:q r:q C2:q C2:q | F1:q r:h. | C2:q r:h. | F1:q r:q G1:q G1:q | "
    "C2:q r:h. |";

constexpr std::string_view kRipple = "B:e F:e O:e 0:e 1:e 2:e 3:e 2:e";
constexpr std::string_view kHarpSteps = "B:q 0:q 1:q 2:q";
constexpr std::string_view kHalves = "B:h B:h";

} // namespace

Score americaTheBeautiful() {
    Score score;
    score.title = "America the Beautiful";
    const Tick bar = score.bar();
    const Tick quarter = kTicksPerQuarter;
    const auto& [form, intro, verse1, verse2, verse3, tag] =
        ThreeVerseForm(kIntroChords, kVerseChords, kTagChords, bar);
    const std::vector<ChordSpan> introChords = form.between(intro, verse1);
    const std::vector<ChordSpan> tagChords = form.between(tag, form.end());
    score.tempos = {{intro, 78}, {verse1, 88}};
    easeTempo(score, tag, tag + 2 * bar, 88, 60);
    score.end = form.end() + bar / 2;

    // Panned as the players sit on a concert stage.
    Part& flute = score.addPart("Flute", 0, gm::kFlute, {.pan = 52, .reverb = 76});
    Part& oboe = score.addPart("Oboe", 1, gm::kOboe, {.pan = 62, .reverb = 76});
    Part& clarinets = score.addPart("Clarinets", 2, gm::kClarinet, {.pan = 70});
    Part& horns = score.addPart("French Horns", 3, gm::kFrenchHorn, {.pan = 42, .reverb = 76});
    Part& trumpets = score.addPart("Trumpets", 4, gm::kTrumpet, {.pan = 84, .reverb = 76});
    Part& trombones = score.addPart("Trombones", 5, gm::kTrombone, {.volume = 86, .pan = 92});
    Part& tuba = score.addPart("Tuba", 6, gm::kTuba, {.volume = 90, .pan = 100});
    Part& violins = score.addPart("Violins", 7, gm::kStrings, {.pan = 34, .reverb = 76});
    Part& violas = score.addPart("Violas", 8, gm::kSlowStrings, {.volume = 90, .pan = 58, .reverb = 76});
    Part& cellos = score.addPart("Cellos", 10, gm::kCello, {.pan = 80});
    Part& basses = score.addPart("Contrabasses", 11, gm::kContrabass, {.pan = 96});
    Part& harp = score.addPart("Harp", 12, gm::kHarp, {.pan = 22, .reverb = 76});
    Part& choir = score.addPart("Choir", 13, gm::kChoirAahs, {.volume = 80, .pan = 64, .reverb = 76});
    Part& timpani = score.addPart("Timpani", 14, gm::kTimpani, {.pan = 72});
    // Both percussion tracks play on one channel, so they share its settings.
    const Mix kit{.pan = 70};
    Part& cymbals = score.addPart("Cymbals", kPercussionChannel, gm::kStandardKit, kit);
    Part& drums = score.addPart("Snare and Bass Drum", kPercussionChannel, gm::kStandardKit, kit);

    Performer player(score, 1882);
    VoiceLeader harpHands(60, 84, 4), violaSection(55, 72, 3), choirVoices(57, 77, 4), brassChords(50, 67, 3),
        clarinetHands(60, 79, 3);

    const std::vector<Note> melody = parseMelody(kVerse, bar);

    // Intro: the horns call the closing phrase over a harp ripple and a
    // swelling string chord.
    player.phrase(horns, parseMelody(kHornCall, bar), intro, 60, 0.97);
    player.figure(harp, introChords, kRipple, harpHands, 48);
    player.pad(violas, introChords, violaSection, 60);
    swell(violas, intro, 2 * bar, 30, 100);
    player.bassLine(basses, introChords, "B:w", 36, 54);
    player.roll(cymbals, gm::kRide, 3 * bar, verse1 - quarter, quarter / 8, 16, 56);

    // Verse 1: the oboe alone over harp and violas; the flute drifts in.
    const std::vector<ChordSpan> v1 = form.between(verse1, verse2);
    player.phrase(oboe, melody, verse1 - bar, 76);
    player.figure(harp, v1, kRipple, harpHands, 46);
    player.pad(violas, v1, violaSection, 52);
    player.bassLine(cellos, v1, kHalves, 36, 56);
    player.guideLine(flute, form.between(verse1 + 8 * bar, verse2), 72, 86, 50);

    // Verse 2: the violins take the tune, clarinets beneath, horns answer.
    const std::vector<ChordSpan> v2 = form.between(verse2, verse3);
    player.phrase(violins, melody, verse2 - bar, 82, 0.99);
    player.harmonyBelow(clarinets, melody, verse2 - bar, form.chords(), 58);
    player.guideLine(horns, v2, 55, 69, 62);
    player.pad(violas, v2, violaSection, 58);
    player.guideLine(cellos, v2, 48, 62, 62);
    player.bassLine(basses, v2, kHalves, 31, 62);
    player.figure(harp, v2, kHarpSteps, harpHands, 44);
    player.pad(choir, form.between(verse2 + 8 * bar, verse3), choirVoices, 50);
    swell(choir, verse2 + 8 * bar, verse2 + 10 * bar, 40, 110);
    player.roll(cymbals, gm::kRide, verse3 - bar, verse3 - quarter, quarter / 8, 20, 80);
    player.roll(timpani, 43, verse3 - bar, verse3, quarter / 6, 30, 84);

    // Verse 3: trumpets with the tune, cellos an octave below it, the full
    // band beneath and a descant in violins and flute.
    const std::vector<ChordSpan> v3 = form.between(verse3, tag);
    player.phrase(trumpets, melody, verse3 - bar, 92, 0.95);
    player.phrase(cellos, transposed(melody, -12), verse3 - bar, 78, 0.97);
    player.harmonyBelow(horns, melody, verse3 - bar, form.chords(), 78);
    player.guideLine(violins, v3, 74, 88, 84);
    player.guideLine(flute, v3, 81, 93, 66);
    player.pad(trombones, v3, brassChords, 74);
    player.pad(violas, v3, violaSection, 66);
    player.pad(choir, v3, choirVoices, 64);
    player.figure(clarinets, v3, "0:e 1:e 2:e 1:e", clarinetHands, 54);
    player.figure(harp, v3, kRipple, harpHands, 56);
    player.bassLine(tuba, v3, "B:h F:h", 28, 74);
    player.bassLine(basses, v3, kHalves, 31, 72);
    player.phrase(timpani, parseMelody(kTimpaniVerse3, bar), verse3, 72);
    player.groove(drums, verse3, tag, quarter / 4,
                  {{gm::kKickDrum, "X.......x......."}, {gm::kSnare, "....x..o....x.oo"}}, 56);
    player.strike(cymbals, gm::kCrash, verse3, quarter, 86);
    player.roll(cymbals, gm::kRide, verse3 + 7 * bar, verse3 + 8 * bar, quarter / 8, 24, 78);
    player.strike(cymbals, gm::kCrash, verse3 + 8 * bar, quarter, 92);

    // Tag: the last line again, broadening to a long C major chord.
    player.phrase(trumpets, parseMelody(kTag, bar), tag - bar, 96, 0.97);
    player.phrase(violins, transposed(parseMelody(kTag, bar), 12), tag - bar, 88, 0.99);
    player.phrase(cellos, transposed(parseMelody(kTag, bar), -12), tag - bar, 80, 0.99);
    player.pad(horns, tagChords, brassChords, 80);
    player.pad(trombones, tagChords, brassChords, 80);
    player.pad(violas, tagChords, violaSection, 72);
    player.pad(choir, tagChords, choirVoices, 72);
    player.figure(harp, tagChords, kRipple, harpHands, 60);
    player.figure(clarinets, tagChords, "0:h 1:h", clarinetHands, 60);
    player.guideLine(flute, tagChords, 84, 96, 70);
    player.bassLine(tuba, tagChords, "B:w", 28, 80);
    player.bassLine(basses, tagChords, "B:w", 31, 78);
    player.roll(timpani, 36, tag + 2 * bar, tag + 4 * bar - quarter, quarter / 6, 50, 96);
    player.strike(timpani, 36, tag + 4 * bar - quarter, quarter, 100);
    player.roll(cymbals, gm::kRide, tag + bar, tag + 2 * bar, quarter / 8, 30, 84);
    player.strike(cymbals, gm::kCrash, tag + 2 * bar, 2 * quarter, 96);
    player.groove(drums, tag, tag + 2 * bar, quarter / 4,
                  {{gm::kKickDrum, "X.......X......."}, {gm::kSnare, "....x.......xooo"}}, 60);
    for (Part* held : {&trumpets, &violins, &cellos, &horns, &trombones, &violas, &choir, &flute, &clarinets,
                       &tuba, &basses})
        swell(*held, tag + 3 * bar, tag + 4 * bar, 127, 70);
    pedalEachChord(harp, form.chords());
    return score;
}

} // namespace mediagen
