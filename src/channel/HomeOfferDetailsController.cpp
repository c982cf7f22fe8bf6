#include "channel/HomeOfferDetailsController.h"

HomeOfferDetailsController::HomeOfferDetailsController(QObject *parent)
    : BaseViewController(parent) {}

HomeOfferDetailsController::~HomeOfferDetailsController() = default;
