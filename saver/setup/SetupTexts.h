#pragma once

// The setup dialog's own texts, exactly as the user reads them.
namespace SetupText {

inline constexpr char ProductName[] = "Ostrelle";
inline constexpr char CaptionSuffix[] = " Setup";

// Buttons of the dialog and page names, in tab order.
inline constexpr char OkButton[] = "&Ok";
inline constexpr char CancelButton[] = "&Cancel";
inline constexpr char TestButton[] = "&Test";
// Under the pages when a policy fixes any setting.
inline constexpr char ManagedByAdministrator[] = "Some settings are managed by your administrator.";
inline constexpr const char* PageNames[] = {"Screen", "Transitions", "Music",
                                            "About",  "Services",    "Pictures"};

// Screen
inline constexpr char PreviewWindow[] = "Preview Window";
inline constexpr char ScaleImages[] = "Scale the images so they fill the screen";
inline constexpr char RandomPositions[] = "Place images in random positions";
inline constexpr char ShowFlag[] = "Show the U.S.A. flag ";
inline constexpr char ScreenHelp[] =
    "Check or uncheck how you would like the screensaver to display. Look at the preview "
    "window to see how your options will change the screensaver's display.";
// How scaling fills the screen, in the order of the modes (ScaleMode).
inline constexpr char StretchToScreenShape[] = "Stretched to the screen's shape";
inline constexpr char FillInProportion[] = "In proportion, filling the screen";
inline constexpr char WholeInProportion[] = "In proportion, the whole photograph";
inline constexpr const char* StretchModes[] = {StretchToScreenShape, FillInProportion,
                                               WholeInProportion};
// What a screen reader reads for the mode list, which has no label of its
// own, and for the drawn monitor.
inline constexpr char StretchModeName[] = "How scaled images fill the screen";
inline constexpr char MonitorDescription[] =
    "A monitor showing how the screensaver will display the pictures with these options";
inline constexpr char LowResolutionWarning[] =
    "Your screen is set up with a small resolution. Thus, the images will be scaled to "
    "full-screen.";

// Transitions
inline constexpr char EffectsHeading[] = "Transition Effects (Check to Enable)";
inline constexpr char PauseLabel[] = "Seconds to wait between frames (2-60)";

// Music
inline constexpr char PlayMusic[] = "Check here to play music.";
inline constexpr char MusicHelp[] =
    "If you want to play your own MIDI music files, from what directory should I find them? "
    "If MIDI files can't be found in your chosen directory, the screensaver will play its "
    "internal MIDI files.";

// What a screen reader reads for the music folder's list and drive box.
inline constexpr char MusicFolderName[] = "Music folder";
inline constexpr char MusicDriveName[] = "Music drive";

// About
inline constexpr char WebPageLink[] =
    "Click here for the screensaver's webpage (Requires Net Connection)";

// Services
inline constexpr char StockPhotoOffer[] =
    "Need stock photography for your website, presentations, or publications? Let Quorvane "
    "help with our growing selection of high-quality images.";
// The slideshow's photographs are several photographers' work, each credited
// by name and licence in the read-me that comes with the screensaver.
inline constexpr char PhotographerOffer[] =
    "These photographs are the work of several photographers, credited in ReadMe.txt. "
    "Does your business need pictures of its products, people or premises? Ask Quorvane "
    "for a quote.";
inline constexpr char CustomSaverOffer[] =
    "What a great way to promote your business! Custom screensavers from Quorvane are "
    "extremely inexpensive yet amazing effective for marketing!";

// Pictures
inline constexpr char PicturesHeading[] = "Check the pictures that you would like to display.";
inline constexpr char ContainsPrefix[] = "This screensaver contains ";
inline constexpr char ContainsSuffix[] = " pictures.";
inline constexpr char PicturePrefix[] = "Picture ";
inline constexpr char PreviousPicture[] = "<--";
inline constexpr char NextPicture[] = "-->";
// The arrows as a screen reader reads them.
inline constexpr char PreviousPictureName[] = "Previous pictures";
inline constexpr char NextPictureName[] = "Next pictures";

// Trace text when the temporary pictures cannot be removed.
inline constexpr char DeleteFailedTrace[] = "error deleting mini preview bmps";

}  // namespace SetupText
