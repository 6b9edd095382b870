#include "orvane/book/person.h"
