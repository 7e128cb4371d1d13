#pragma once

#include <cmath>

// Degrees Fahrenheit of a Celsius value, unrounded.
inline double FahrenheitOf(double celsius)
{
    return celsius * 9.0 / 5.0 + 32.0;
}

// Degrees Celsius of a Fahrenheit value, unrounded.
inline double CelsiusOfFahrenheit(double fahrenheit)
{
    return (fahrenheit - 32.0) * 5.0 / 9.0;
}

// Whole degrees Fahrenheit of whole degrees Celsius, cut toward zero.
inline int WholeFahrenheitOf(int celsius)
{
    return int(FahrenheitOf(celsius));
}

// Whole degrees Fahrenheit of a whole-degree Celsius bound of a range, rounded outward (a lower
// bound down, an upper one up): the range in Fahrenheit holds every value its Celsius bounds hold.
inline int FahrenheitBoundOf(int celsius, bool upper)
{
    const double fahrenheit = FahrenheitOf(celsius);
    return int(upper ? std::ceil(fahrenheit) : std::floor(fahrenheit));
}

// Whole display units of a temperature kept in degrees Celsius (Fahrenheit when fahrenheit is
// set), cut toward zero; whole degrees Fahrenheit turned into Celsius come back whole.
inline int WholeShownOf(double celsius, bool fahrenheit)
{
    const double shown = fahrenheit ? FahrenheitOf(celsius) : celsius;
    return int(std::trunc(std::round(shown * 1e6) / 1e6));
}
