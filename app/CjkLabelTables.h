#pragma once

// One row of a built-in CJK label table: the label as UTF-8 and its bytes in the
// table's code page as blank-separated hexadecimal numbers.
struct CjkLabelSource
{
    const char *label;
    const char *hex;
};

// Labels with their GBK bytes.
extern const CjkLabelSource kChineseLabels[];
extern const int kChineseLabelsCount;
// Labels with their Shift-JIS (code page 932) bytes.
extern const CjkLabelSource kJapaneseLabels[];
extern const int kJapaneseLabelsCount;
