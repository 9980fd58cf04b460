// Who makes kalmur, as the version resources of kalmur.exe (app/kalmur.rc.in)
// and of its installer (kalmur.nsi, which reads these lines with
// !searchparse) name it, so that the two say the same. Each value is one
// line, in double quotes.
#define KALMUR_PRODUCT "Kalmur"
#define KALMUR_PUBLISHER "The kalmur developers"
#define KALMUR_COPYRIGHT "Copyright (c) 2026 The kalmur developers, MIT License"
