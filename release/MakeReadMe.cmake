# cmake -DTEMPLATE=... -DCREDITS=... -DOUTPUT=... -DQV_...=... -P MakeReadMe.cmake
# The read-me of the zip and the installer, with the credits of the
# photographs it was built from, in Windows line ends for Notepad
# throughout, the credits' lines included.
file(READ "${CREDITS}" QV_PHOTO_CREDITS)
string(STRIP "${QV_PHOTO_CREDITS}" QV_PHOTO_CREDITS)
file(READ "${TEMPLATE}" template)
string(CONFIGURE "${template}" text @ONLY)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${OUTPUT}" "${text}")
