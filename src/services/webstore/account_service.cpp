#include "services/webstore/account_service.h"

#include "engine/scene/object.h"

REGISTER_COMPONENT(AccountService);
