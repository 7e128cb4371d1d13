#pragma once

// Degrees Fahrenheit of a Celsius value, unrounded.
inline double FahrenheitOf(double celsius)
{
    return celsius * 9.0 / 5.0 + 32.0;
}

// Whole degrees Fahrenheit of whole degrees Celsius, cut toward zero.
inline int WholeFahrenheitOf(int celsius)
{
    return int(FahrenheitOf(celsius));
}
