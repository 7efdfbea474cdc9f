// No entry point the launcher would take: "public static void main(" only in a comment and a
// string, an instance main, a static main that is not public, and a main in a nested class.
public class Applet {
  static final String NOTE = "public static void main(String[] args)";
  public void main(String[] args) {}
  static void main(int n) {}
  private static void main() {}
  static class Inner {
    public static void main(String[] args) {}
  }
  long big = 1L << 40;
  double half = 0.5;
}
