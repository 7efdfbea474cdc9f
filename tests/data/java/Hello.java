// Started by the launcher: it has the classic entry point.
public class Hello {
  public static void main(String[] args) {
    System.out.println("Hello from Java");
  }
}
