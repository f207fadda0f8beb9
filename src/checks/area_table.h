// The area table: the area numbers of all MSGAREA lines seen so far, for the duplicate test.
#pragma once

namespace zovida {

class AreaTable {};

}  // namespace zovida
