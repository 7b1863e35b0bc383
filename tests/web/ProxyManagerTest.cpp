#include "web/ProxyManager.h"
