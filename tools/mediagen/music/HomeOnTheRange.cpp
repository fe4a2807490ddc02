// "Home on the Range" (Daniel E. Kelley, 1870s) as an easy prairie waltz:
// violin and guitars for the first verse, clarinet and horn for the chorus,
// flute over piano next, and the strings and voices in the last chorus.
#include "tools/mediagen/music/GeneralMidi.h"
#include "tools/mediagen/music/Performer.h"
#include "tools/mediagen/music/SongBook.h"
#include "tools/mediagen/music/SongForm.h"

#include <string>

namespace mediagen {
namespace {

// The second half of verse and chorus is the same tune.
constexpr const char* kVerseStart =
    "r:q A3:q A3:q | D4:h E4:q | F#4:q D4:q C#4:q | B3:q G4:q G4:q | G4:h G4:e A4:e | ";
constexpr const char* kChorusStart = "r:h. | A4:h. | G4:h F#4:e E4:e | F#4:h.+h G4:e A4:e | ";
constexpr const char* kSecondHalf =
    "B4:h G4:q | A4:q. G4:e F#4:q | E4:h. | E4:h A3:q | D4:q D4:q E4:q | F#4:q D4:q C#4:q | "
    "B3:q G4:q G4:q | G4:h F#4:e E4:e | F#4:h E4:e D4:e | E4:q E4:q C#4:q | D4:h. | r:h. | ";

constexpr const char* kVerseStartChords = "D:h. | D:h A7:q | G:h. | G:h. | ";
constexpr const char* kChorusStartChords = "D:h. | G:h A7:q | D:h. | D:h. | ";
constexpr const char* kSecondHalfChords =
    "Em7:h. | D/A:h. | E7:h. | A7:h. | D:h. | D:h A7:q | G:h. | G:h A7:q | D:h. | A7:h. | D:h. | D:h. | ";

constexpr const char* kIntroChords = "D:h. | G:h. | E7:h. | A7:h. | ";
constexpr const char* kIntroLick = "F#4:h A4:q | B4:h G4:q | G#4:h E4:q | E4:h. | ";

constexpr const char* kTag = "F#4:h E4:e D4:e | E4:q E4:q C#4:q | D4:h.+h.+h. | ";
constexpr const char* kTagChords = "D:h. | A7:h. | D:h. | G/D:h. | D:h. | ";
constexpr const char* kTagEcho = "A4:h. | B4:h. | A4:h. | ";

constexpr std::string_view kWaltz = "B:q C:q C:q";
constexpr std::string_view kLilt = "B:e 0:e 1:e 2:e 1:e 0:e";

} // namespace

Score homeOnTheRange() {
    Score score;
    score.title = "Home on the Range";
    score.beatsPerBar = 3;
    score.keySharps = 2;
    const Tick bar = score.bar();
    const Tick quarter = kTicksPerQuarter;
    const std::vector<ChordSpan> verseChords =
        parseChords(std::string(kVerseStartChords) + kSecondHalfChords, bar);
    const std::vector<ChordSpan> chorusChords =
        parseChords(std::string(kChorusStartChords) + kSecondHalfChords, bar);
    SongForm form;
    const Tick intro = form.append(parseChords(kIntroChords, bar));
    const Tick verse1 = form.append(verseChords);
    const Tick chorus1 = form.append(chorusChords);
    const Tick verse2 = form.append(verseChords);
    const Tick chorus2 = form.append(chorusChords);
    const Tick tag = form.append(parseChords(kTagChords, bar));
    const std::vector<ChordSpan> introChords = form.between(intro, verse1);
    const std::vector<ChordSpan> tagChords = form.between(tag, form.end());
    score.tempos = {{intro, 96}, {verse1, 100}};
    easeTempo(score, tag, tag + 3 * bar, 100, 62);
    score.end = form.end() + bar / 2;

    Part& violin = score.addPart("Violin", 0, gm::kViolin, {.pan = 46, .reverb = 70});
    Part& harmonica = score.addPart("Harmonica", 1, gm::kHarmonica, {.volume = 74, .pan = 70, .reverb = 70});
    Part& nylon = score.addPart("Nylon Guitar", 2, gm::kNylonGuitar, {.pan = 30});
    Part& steel = score.addPart("Steel Guitar", 3, gm::kSteelGuitar, {.volume = 80, .pan = 96});
    Part& piano = score.addPart("Piano", 4, gm::kPiano, {.pan = 58, .reverb = 70});
    Part& strings = score.addPart("Strings", 5, gm::kStrings, {.pan = 38, .reverb = 70});
    Part& cello = score.addPart("Cello", 6, gm::kCello, {.pan = 80});
    Part& bass = score.addPart("Acoustic Bass", 7, gm::kAcousticBass, {.pan = 66});
    Part& horn = score.addPart("French Horn", 8, gm::kFrenchHorn, {.pan = 48, .reverb = 70});
    Part& flute = score.addPart("Flute", 10, gm::kFlute, {.pan = 54, .reverb = 70});
    Part& clarinet = score.addPart("Clarinet", 11, gm::kClarinet, {.pan = 74, .reverb = 70});
    Part& accordion = score.addPart("Accordion", 12, gm::kAccordion, {.volume = 66, .pan = 86});
    Part& voices = score.addPart("Voices", 13, gm::kVoiceOohs, {.volume = 78, .pan = 64, .reverb = 70});
    // Both percussion tracks play on one channel, so they share its settings.
    const Mix kit{.volume = 80, .pan = 70};
    Part& drums = score.addPart("Brushed Drums", kPercussionChannel, gm::kStandardKit, kit);
    Part& shaker = score.addPart("Shaker and Triangle", kPercussionChannel, gm::kStandardKit, kit);

    Performer player(score, 1873);
    VoiceLeader guitarShape(52, 67, 3), section(54, 72, 3), wide(55, 79, 4), squeeze(60, 76, 3);

    const std::vector<Note> verse = parseMelody(std::string(kVerseStart) + kSecondHalf, bar);
    const std::vector<Note> chorus = parseMelody(std::string(kChorusStart) + kSecondHalf, bar);
    const std::vector<ChordSpan> v1 = form.between(verse1, chorus1);
    const std::vector<ChordSpan> c1 = form.between(chorus1, verse2);
    const std::vector<ChordSpan> v2 = form.between(verse2, chorus2);
    const std::vector<ChordSpan> c2 = form.between(chorus2, tag);
    const std::vector<DrumLane> brushes = {
        {gm::kKickDrum, "X.....x....."}, {gm::kSideStick, "..o.o...o.o."}, {gm::kPedalHat, "..x.x...x.x."}};

    // Intro: a harmonica lick over the guitar's waltz.
    player.phrase(harmonica, parseMelody(kIntroLick, bar), intro, 58, 0.94);
    player.figure(nylon, introChords, kWaltz, guitarShape, 42, 40);
    player.bassLine(bass, introChords, "B:q r:h", 38, 60);
    player.pad(strings, introChords, section, 46);
    swell(strings, intro, 3 * bar, 30, 90);

    // Verse 1: the violin sings over guitar, bass and a quiet string bed.
    player.phrase(violin, verse, verse1 - bar, 74, 0.96);
    player.figure(nylon, v1, kWaltz, guitarShape, 44, 40);
    player.bassLine(bass, v1, "B:q r:h", 38, 64);
    player.pad(strings, v1, section, 42);

    // Chorus 1: clarinet, horn beneath, accordion and steel guitar join.
    player.phrase(clarinet, chorus, chorus1 - bar, 76, 0.95);
    player.guideLine(horn, c1, 55, 67, 56);
    player.pad(accordion, c1, squeeze, 38);
    player.figure(steel, c1, kLilt, guitarShape, 40, 40);
    player.figure(nylon, c1, kWaltz, guitarShape, 42, 40);
    player.bassLine(bass, c1, "B:q r:q F:q", 38, 64);
    player.groove(drums, chorus1, verse2, quarter / 2, brushes, 44);

    // Verse 2: flute with the clarinet a third below, piano waltzing.
    player.phrase(flute, transposed(verse, 12), verse2 - bar, 70, 0.92);
    player.harmonyBelow(clarinet, transposed(verse, 12), verse2 - bar, form.chords(), 58);
    player.figure(piano, v2, kWaltz, section, 46, 38);
    player.figure(nylon, v2, kWaltz, guitarShape, 38, 40);
    player.guideLine(cello, v2, 48, 60, 56);
    player.bassLine(bass, v2, "B:q r:q F:q", 38, 64);
    player.groove(drums, verse2, chorus2, quarter / 2, brushes, 44);
    player.groove(shaker, verse2, chorus2, quarter / 2, {{gm::kMaracas, "xoxoxo"}}, 40);
    player.roll(shaker, gm::kRide, chorus2 - bar, chorus2 - quarter, quarter / 8, 14, 52);

    // Chorus 2: strings and voices, violin an octave up, everyone in.
    player.phrase(strings, chorus, chorus2 - bar, 84, 0.99);
    player.phrase(violin, transposed(chorus, 12), chorus2 - bar, 72, 0.97);
    player.harmonyBelow(horn, chorus, chorus2 - bar, form.chords(), 64);
    player.pad(voices, c2, wide, 52);
    player.guideLine(flute, c2, 78, 90, 54);
    player.figure(piano, c2, kLilt, wide, 44, 38);
    player.figure(steel, c2, kLilt, guitarShape, 38, 40);
    player.figure(nylon, c2, kWaltz, guitarShape, 42, 40);
    player.guideLine(cello, c2, 45, 59, 62);
    player.bassLine(bass, c2, "B:q r:q F:q", 38, 68);
    player.groove(drums, chorus2, tag, quarter / 2, brushes, 50);
    player.groove(shaker, chorus2, tag, quarter / 2,
                  {{gm::kMaracas, "xoxoxo"}, {gm::kOpenTriangle, "o.................."}}, 44);

    // Tag: "and the skies are not cloudy all day" once more, slowing down.
    player.phrase(violin, parseMelody(kTag, bar), tag, 70, 0.98);
    player.phrase(strings, parseMelody(kTag, bar), tag, 70, 0.99);
    player.phrase(harmonica, parseMelody(kTagEcho, bar), tag + 2 * bar, 44, 0.98);
    player.pad(voices, tagChords, wide, 48);
    player.pad(accordion, tagChords, squeeze, 34);
    player.figure(nylon, form.between(tag, tag + 2 * bar), kWaltz, guitarShape, 40, 40);
    player.figure(nylon, form.between(tag + 2 * bar, tag + 5 * bar), "C:h.", guitarShape, 42, 40);
    player.bassLine(bass, tagChords, "B:h.", 38, 60);
    player.bassLine(cello, tagChords, "B:h.", 38, 54);
    player.strike(shaker, gm::kOpenTriangle, tag + 2 * bar, quarter, 46);
    for (Part* held : {&violin, &strings, &voices, &accordion, &bass, &cello, &harmonica})
        swell(*held, tag + 3 * bar, tag + 5 * bar, 127, 40);
    pedalEachChord(piano, form.chords());
    return score;
}

} // namespace mediagen
