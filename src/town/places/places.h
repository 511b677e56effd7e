#pragma once

class Street;

namespace Town {

void BuildPark();
void BuildAlley();
void BuildDistrict();
void BuildPremium();
void BuildRooftop();

// These three enter their points in the street.

void BuildStreet(Street& street);
void BuildShops(Street& street);
void BuildSkyTower(Street& street);

/// What is seen beyond the gyms and across the river.
void BuildBackdrop();

}  // namespace Town
