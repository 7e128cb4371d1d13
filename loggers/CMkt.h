#pragma once

// Mean kinetic temperature accumulator: fed one temperature (degrees Celsius) per sample.
class CMkt
{
public:
    explicit CMkt(double activationEnergy);

    void Add(double temperature);
    // Mean kinetic temperature in degrees Celsius; not a number when nothing was added.
    double Result();

    double activationEnergy; // kJ/mol
    double result = 0;
    double sum = 0;
    double energyOverR; // kelvin
    int count = 0;
};
