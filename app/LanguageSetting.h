#pragma once

#include <QString>

// Interface languages by settings index; 3 is English, which has no translation.
constexpr int kLanguageChinese = 0;
constexpr int kLanguageEnglish = 3;
constexpr int kLanguageJapanese = 9;
constexpr int kLanguageCount = 12;

// The language index to start with, read from the settings store before any window exists.
int ReadLanguageSetting();
// Maps a language index stored by version "1.04.79" to today's index.
int RemapLegacyLanguage(int index);
// The translation resource of a language index; empty for English and unknown indexes.
QString TranslationResource(int index);
