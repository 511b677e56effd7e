#include "ui/ui.h"

void UI::KimStoreSheet() {}

void UI::BuyProduct(const Product&, Action) {}

void UI::OnPurchaseDelivered(const std::string&) {}

void UI::StarterOfferSheet() {}
