// "Simple Gifts" (Joseph Brackett, 1848) in the manner of a pastoral suite:
// a clarinet verse over guitar and bassoon, a lighter verse for flute and oboe
// with pizzicato strings, and a broad last verse for trumpet and horn.
#include "tools/mediagen/music/GeneralMidi.h"
#include "tools/mediagen/music/Performer.h"
#include "tools/mediagen/music/SongBook.h"
#include "tools/mediagen/music/SongForm.h"

namespace mediagen {
namespace {

constexpr const char* kVerse =
    "r:h. C4:e C4:e | F4:q F4:e G4:e A4:e F4:e A4:e Bb4:e | C5:q C5:e Bb4:e A4:q G4:e F4:e | "
    "G4:q G4:e A4:e G4:e E4:e C4:q | D4:e E4:e F4:e D4:e C4:q C4:e C4:e | "
    "F4:q F4:e G4:e A4:e F4:e A4:e Bb4:e | C5:q C5:e Bb4:e A4:e G4:e F4:e A4:e | "
    "G4:q G4:e A4:e Bb4:e A4:e G4:e E4:e | F4:h. r:q | "
    "C5:q C5:e A4:e C5:e D5:e C5:e A4:e | G4:q G4:e A4:e G4:e E4:e C4:q | "
    "F4:q F4:e G4:e A4:e G4:e F4:e D4:e | C4:q E4:q F4:h | C5:q. A4:e C5:q. A4:e | "
    "Bb4:e A4:e G4:e F4:e G4:q C4:q | F4:q F4:e G4:e A4:e F4:e Bb4:e A4:e | G4:q E4:q F4:q r:q | ";

constexpr const char* kVerseChords = "F:w | F:h Dm:h | C:w | G7:h C:h | F:w | F:h Dm:h | Gm7:h C7:h | F:w | "
                                     "F:w | C:w | Bb:h F:h | C:h F:h | F:w | Gm:h C7:h | F:w | C7:h F:h | ";

constexpr const char* kIntroChords = "F:w | Bb:w | F:w | C7:w | ";
constexpr const char* kIntroFlute = "C5:h. A4:q | Bb4:h. D5:q | C5:h. A4:q | G4:h E4:h | ";

constexpr const char* kTag = "F4:q F4:e G4:e A4:e F4:e Bb4:e A4:e | G4:h E4:h | F4:w+w | ";
constexpr const char* kTagChords = "F:w | C7:w | Bb/F:h F:h | F:w | ";

constexpr std::string_view kStrum = "B:q C:e C:e F:q C:e C:e";
constexpr std::string_view kPizzicato = "B:q 1:q F:q 2:q";

} // namespace

Score simpleGifts() {
    Score score;
    score.title = "Simple Gifts";
    score.keySharps = -1;
    const Tick bar = score.bar();
    const Tick quarter = kTicksPerQuarter;
    const auto& [form, intro, verse1, verse2, verse3, tag] =
        ThreeVerseForm(kIntroChords, kVerseChords, kTagChords, bar);
    const std::vector<ChordSpan> introChords = form.between(intro, verse1);
    const std::vector<ChordSpan> tagChords = form.between(tag, form.end());
    score.tempos = {{intro, 92}, {verse1, 96}};
    easeTempo(score, tag, tag + 2 * bar, 96, 62);
    score.end = form.end() + bar / 2;

    Part& clarinet = score.addPart("Clarinet", 0, gm::kClarinet, {.pan = 66, .reverb = 70});
    Part& flute = score.addPart("Flute", 1, gm::kFlute, {.pan = 50, .reverb = 70});
    Part& oboe = score.addPart("Oboe", 2, gm::kOboe, {.pan = 60, .reverb = 70});
    Part& bassoon = score.addPart("Bassoon", 3, gm::kBassoon, {.pan = 76});
    Part& strings = score.addPart("Strings", 4, gm::kStrings, {.volume = 88, .pan = 36, .reverb = 70});
    Part& pizzicato = score.addPart("Pizzicato Strings", 5, gm::kPizzicatoStrings, {.pan = 30});
    Part& guitar = score.addPart("Acoustic Guitar", 6, gm::kSteelGuitar, {.volume = 82, .pan = 88});
    Part& glockenspiel =
        score.addPart("Glockenspiel", 7, gm::kGlockenspiel, {.volume = 70, .pan = 56, .reverb = 70});
    Part& horn = score.addPart("French Horn", 8, gm::kFrenchHorn, {.pan = 44, .reverb = 70});
    Part& trumpet = score.addPart("Trumpet", 10, gm::kTrumpet, {.pan = 80, .reverb = 70});
    Part& bass = score.addPart("Contrabass", 11, gm::kContrabass, {.pan = 94});
    Part& percussion = score.addPart("Tambourine and Triangle", kPercussionChannel, gm::kStandardKit,
                                     {.volume = 80, .pan = 72});

    Performer player(score, 1848);
    VoiceLeader strum(52, 67, 3), section(53, 72, 3), high(65, 84, 3), spread(57, 79, 4);

    const std::vector<Note> melody = parseMelody(kVerse, bar);
    const std::vector<ChordSpan> v1 = form.between(verse1, verse2);
    const std::vector<ChordSpan> v2 = form.between(verse2, verse3);
    const std::vector<ChordSpan> v3 = form.between(verse3, tag);

    // Intro: open strings and the flute, the guitar setting the pace.
    player.phrase(flute, parseMelody(kIntroFlute, bar), intro, 58, 0.97);
    player.pad(strings, introChords, section, 50);
    swell(strings, intro, 2 * bar, 30, 100);
    player.figure(guitar, form.between(intro + 2 * bar, verse1), kStrum, strum, 40, 40);
    player.bassLine(bass, introChords, "B:w", 29, 50);

    // Verse 1: clarinet, guitar and a walking bassoon.
    player.phrase(clarinet, melody, verse1 - bar, 74, 0.9);
    player.figure(guitar, v1, kStrum, strum, 44, 40);
    player.bassLine(bassoon, v1, "B:q r:q F:q r:q", 41, 56, 0.8);
    player.pad(strings, form.between(verse1 + 8 * bar, verse2), section, 44);

    // Verse 2: flute and oboe in thirds over pizzicato, glockenspiel sparkle.
    player.phrase(flute, transposed(melody, 12), verse2 - bar, 72, 0.88);
    player.harmonyBelow(oboe, transposed(melody, 12), verse2 - bar, form.chords(), 62);
    player.figure(pizzicato, v2, kPizzicato, section, 58, 41);
    player.bassLine(bassoon, v2, "B:h F:h", 41, 54);
    player.figure(guitar, v2, kStrum, strum, 40, 40);
    player.guideLine(glockenspiel, v2, 77, 89, 50);
    player.groove(percussion, verse2, verse3, quarter / 2, {{gm::kTambourine, "..o...o."}}, 50);
    player.roll(percussion, gm::kRide, verse3 - bar, verse3 - quarter, quarter / 8, 16, 58);

    // Verse 3: trumpet and horn, the strings and everyone else beneath.
    player.phrase(trumpet, melody, verse3 - bar, 88, 0.95);
    player.harmonyBelow(horn, melody, verse3 - bar, form.chords(), 72);
    player.phrase(clarinet, transposed(melody, 12), verse3 - bar, 60, 0.92);
    player.pad(strings, v3, spread, 62);
    player.guideLine(flute, v3, 77, 91, 60);
    player.figure(pizzicato, v3, kPizzicato, section, 54, 41);
    player.figure(guitar, v3, kStrum, strum, 46, 40);
    player.bassLine(bassoon, v3, "B:h F:h", 41, 58);
    player.bassLine(bass, v3, "B:h F:h", 29, 66);
    player.guideLine(oboe, form.between(verse3 + 8 * bar, tag), 65, 77, 56);
    player.figure(glockenspiel, form.between(verse3 + 12 * bar, tag), "0:h 2:h", high, 44);
    player.groove(percussion, verse3, tag, quarter / 2,
                  {{gm::kTambourine, "..x...x."}, {gm::kMuteTriangle, "o.......o......."}}, 54);

    // Tag: "come 'round right" once more, slowing to rest on F.
    player.phrase(trumpet, parseMelody(kTag, bar), tag, 80, 0.97);
    player.phrase(clarinet, transposed(parseMelody(kTag, bar), 12), tag, 62, 0.97);
    player.pad(strings, tagChords, spread, 60);
    player.pad(horn, tagChords, section, 58);
    player.figure(guitar, form.between(tag, tag + 2 * bar), kStrum, strum, 40, 40);
    player.figure(guitar, form.between(tag + 2 * bar, tag + 4 * bar), "C:w", strum, 44, 40);
    player.figure(glockenspiel, form.between(tag + 2 * bar, tag + 4 * bar), "0:q 1:q 2:q r:q", high, 46);
    player.bassLine(bassoon, tagChords, "B:w", 41, 54);
    player.bassLine(bass, tagChords, "B:w", 29, 60);
    player.strike(percussion, gm::kOpenTriangle, tag + 2 * bar, quarter, 52);
    for (Part* held : {&trumpet, &clarinet, &strings, &horn, &bassoon, &bass})
        swell(*held, tag + 2 * bar, tag + 4 * bar, 127, 50);
    return score;
}

} // namespace mediagen
