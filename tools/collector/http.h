#pragma once
// cpp-httplib as Debian builds it: the library is compiled with HTTPS support, so every file that
// includes it must see the same declarations.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>
