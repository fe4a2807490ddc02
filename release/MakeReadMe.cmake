# cmake -DTEMPLATE=... -DCREDITS=... -DOUTPUT=... -DQV_...=... -P MakeReadMe.cmake
# The read-me of the zip and the installer, with the credits of the
# photographs it was built from, in Windows line ends for Notepad.
file(READ "${CREDITS}" QV_PHOTO_CREDITS)
string(STRIP "${QV_PHOTO_CREDITS}" QV_PHOTO_CREDITS)
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY NEWLINE_STYLE CRLF)
