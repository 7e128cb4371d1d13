#pragma once

#include <QtGlobal>

// The limits the README gives a server reply's body: 256 KB for a text, 16 MB for a calibration
// certificate.
constexpr qint64 kTextLimit = 256 * 1024;
constexpr qint64 kCertificateLimit = 16 * 1024 * 1024;
