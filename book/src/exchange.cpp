#include "orvane/book/exchange.h"
